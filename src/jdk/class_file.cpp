#include "class_file.h"

#include "platform/regular_file.h"

#include <vector>

namespace tamso {

namespace {

constexpr QStringView mainName(u"main"), constructorName(u"<init>");
constexpr QStringView mainDescriptor(u"([Ljava/lang/String;)V"), noArgsDescriptor(u"()V");
constexpr quint16 accPublic = 0x0001, accPrivate = 0x0002, accStatic = 0x0008,
                  accInterface = 0x0200, accAbstract = 0x0400;

// The annotations that make a method a test, as their descriptors stand in the constant pool.
constexpr QByteArrayView testMarkers[] = {
    "Lorg/junit/jupiter/api/Test;",         "Lorg/junit/jupiter/params/ParameterizedTest;",
    "Lorg/junit/jupiter/api/RepeatedTest;", "Lorg/junit/jupiter/api/TestFactory;",
    "Lorg/junit/jupiter/api/TestTemplate;", "Lorg/junit/Test;"};
constexpr QByteArrayView testCaseName = "junit/framework/TestCase";

bool isTestMarker(QByteArrayView utf8) {
    if (!utf8.startsWith("Lorg/junit/"))
        return false;
    for (const QByteArrayView marker : testMarkers)
        if (utf8 == marker)
            return true;
    return false;
}

// A bounds-checked reader: every read past the end sets `bad` and yields zero. It hands out views
// into the bytes and copies nothing.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
    bool bad() const { return bad_; }
    bool atEnd() const { return !bad_ && at_ == bytes_.size(); }
    quint32 u(int width) {
        if (bad_ || bytes_.size() - at_ < width) {
            bad_ = true;
            return 0;
        }
        quint32 value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | quint8(bytes_[at_++]);
        return value;
    }
    QByteArrayView take(qsizetype length) {
        if (bad_ || bytes_.size() - at_ < length) {
            bad_ = true;
            return {};
        }
        const QByteArrayView out = bytes_.sliced(at_, length);
        at_ += length;
        return out;
    }
    void skip(qsizetype length) { take(length); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
    bool bad_ = false;
};

// One constant pool entry, as far as this reader needs it.
struct Constant {
    enum Decoding : quint8 { NotYet, Decoded, Malformed };
    quint8 tag = 0;
    Decoding decoding = NotYet; // a Utf8 entry is decoded on its first use only
    quint16 classNameOf = 0;    // for a Class entry: the index of its Utf8 name
    QByteArrayView utf8;        // for a Utf8 entry: its bytes in the file
    QString text;               // and their text once decoded
};
using ConstantPool = std::vector<Constant>;

// The size of each constant kind's body after its tag; 0 for kinds this reader does not know.
int constantBodySize(quint8 tag) {
    switch (tag) {
    case 7:
    case 8:
    case 16:
    case 19:
    case 20:
        return 2;
    case 15:
        return 3;
    case 3:
    case 4:
    case 9:
    case 10:
    case 11:
    case 12:
    case 17:
    case 18:
        return 4;
    case 5:
    case 6:
        return 8;
    default:
        return 0;
    }
}

bool readConstantPool(Reader &in, ConstantPool &pool) {
    pool.resize(in.u(2));
    for (std::size_t i = 1; i < pool.size() && !in.bad(); ++i) {
        const auto tag = quint8(in.u(1));
        pool[i].tag = tag;
        if (tag == 1) {
            pool[i].utf8 = in.take(in.u(2));
        } else if (tag == 7) {
            pool[i].classNameOf = quint16(in.u(2));
        } else if (const int size = constantBodySize(tag); size > 0) {
            in.skip(size);
            if (tag == 5 || tag == 6)
                ++i; // eight-byte constants take two slots
        } else {
            return false;
        }
    }
    return !in.bad();
}

// The Utf8 constant at `index`, decoded; null when it is not one or is malformed.
const QString *utf8At(ConstantPool &pool, quint32 index) {
    if (index == 0 || index >= pool.size() || pool[index].tag != 1)
        return nullptr;
    Constant &constant = pool[index];
    if (constant.decoding == Constant::NotYet) {
        bool decoded = true;
        constant.text = decodeModifiedUtf8(constant.utf8, &decoded);
        constant.decoding = decoded ? Constant::Decoded : Constant::Malformed;
    }
    return constant.decoding == Constant::Decoded ? &constant.text : nullptr;
}

void skipAttributes(Reader &in) {
    const quint32 count = in.u(2);
    for (quint32 i = 0; i < count && !in.bad(); ++i) {
        in.u(2);
        in.skip(in.u(4));
    }
}

void noteMethod(LaunchMethods &launch, quint16 access, const QString &name,
                const QString &descriptor) {
    const bool withArgs = descriptor == mainDescriptor, noArgs = descriptor == noArgsDescriptor;
    const bool isStatic = access & accStatic, open = !(access & accPrivate);
    if (name == mainName) {
        launch.publicStaticMain |= withArgs && isStatic && (access & accPublic);
        if (open && (withArgs || noArgs))
            (isStatic ? launch.staticMain : launch.instanceMain) = true;
    } else if (name == constructorName && noArgs && open) {
        launch.noArgumentConstructor = true;
    }
}

// A public method a test class may be written for: no constructor, no main, nothing the compiler
// made up (bridge or synthetic), each name once.
void noteTestable(QStringList &names, quint16 access, const QString &name) {
    constexpr quint16 accBridge = 0x0040, accSynthetic = 0x1000;
    if ((access & accPublic) && !(access & (accBridge | accSynthetic)) && !name.startsWith(u'<') &&
        name != mainName && !names.contains(name))
        names.append(name);
}

// Fields, or with `launch` methods, each checked to name valid constants; with `publicMethods`
// also the names noteTestable keeps.
bool readMembers(Reader &in, ConstantPool &pool, LaunchMethods *launch,
                 QStringList *publicMethods = nullptr) {
    const quint32 count = in.u(2);
    for (quint32 i = 0; i < count && !in.bad(); ++i) {
        const auto access = quint16(in.u(2));
        const QString *name = utf8At(pool, in.u(2));
        const QString *descriptor = utf8At(pool, in.u(2));
        if (in.bad() || !name || !descriptor)
            return false;
        skipAttributes(in);
        if (launch)
            noteMethod(*launch, access, *name, *descriptor);
        if (publicMethods)
            noteTestable(*publicMethods, access, *name);
    }
    return !in.bad();
}

// Letters, letter numbers, currency symbols and connectors may start an identifier; digits and
// combining marks may follow. Control and format characters never belong to one.
bool identifierCharacter(char32_t c, bool first) {
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
    case QChar::Symbol_Currency:
    case QChar::Punctuation_Connector:
        return true;
    case QChar::Number_DecimalDigit:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
        return !first;
    default:
        return false;
    }
}

// Compared as the bytes stand in the file: every name here is ASCII up to the "$".
TestTraits testTraitsOf(const ConstantPool &pool, quint32 thisClass, quint32 superClass) {
    TestTraits traits;
    const QByteArrayView name = pool[pool[thisClass].classNameOf].utf8;
    for (const Constant &constant : pool) {
        if (constant.tag == 1) {
            traits.marker |= isTestMarker(constant.utf8);
        } else if (constant.tag == 7 && constant.classNameOf < pool.size()) {
            const QByteArrayView other = pool[constant.classNameOf].utf8;
            traits.namesNested |= other.size() > name.size() + 1 && other.startsWith(name) &&
                                  other[name.size()] == '$';
        }
    }
    traits.extendsTestCase = superClass > 0 && superClass < pool.size() &&
                             pool[superClass].tag == 7 &&
                             pool[superClass].classNameOf < pool.size() &&
                             pool[pool[superClass].classNameOf].utf8 == testCaseName;
    return traits;
}

} // namespace

QString decodeModifiedUtf8(QByteArrayView bytes, bool *ok) {
    QString out;
    out.reserve(bytes.size());
    *ok = true;
    const auto continuation = [&](qsizetype i) {
        return i < bytes.size() && (quint8(bytes[i]) & 0xC0) == 0x80;
    };
    for (qsizetype i = 0; i < bytes.size();) {
        const quint8 b = quint8(bytes[i]);
        if (b >= 0x01 && b < 0x80) {
            out += QChar(b);
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && continuation(i + 1)) {
            out += QChar(char16_t((b & 0x1F) << 6 | (quint8(bytes[i + 1]) & 0x3F)));
            i += 2;
        } else if ((b & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
            out += QChar(char16_t((b & 0x0F) << 12 | (quint8(bytes[i + 1]) & 0x3F) << 6 |
                                  (quint8(bytes[i + 2]) & 0x3F)));
            i += 3;
        } else {
            *ok = false; // a zero byte, a four-byte form or a broken sequence
            return {};
        }
    }
    return out;
}

bool isBinaryName(const QString &name) {
    if (name.isEmpty())
        return false;
    bool first = true;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        if (c == u'/') {
            if (first)
                return false;
            first = true;
            continue;
        }
        if (!identifierCharacter(c, first))
            return false;
        first = false;
    }
    return !first;
}

namespace {

ClassFileInfo parse(const QByteArray &bytes, QStringList *publicMethods) {
    ClassFileInfo info;
    Reader in(bytes);
    ConstantPool pool;
    info.problem = ClassFileProblem::NotAClassFile;
    if (in.u(4) != 0xCAFEBABE)
        return info;
    in.u(2);
    info.majorVersion = int(in.u(2));
    if (!readConstantPool(in, pool))
        return info;
    info.access = quint16(in.u(2));
    const quint32 thisClass = in.u(2);
    const quint32 superClass = in.u(2);
    in.skip(qsizetype(in.u(2)) * 2);
    if (in.bad() || thisClass == 0 || thisClass >= pool.size() || pool[thisClass].tag != 7)
        return info;
    const QString *name = utf8At(pool, pool[thisClass].classNameOf);
    if (!name || !readMembers(in, pool, nullptr) ||
        !readMembers(in, pool, &info.launch, publicMethods))
        return info;
    skipAttributes(in);
    if (!in.atEnd()) // cut short, or bytes after the end that the runtime refuses
        return info;
    info.problem = isBinaryName(*name) ? ClassFileProblem::None : ClassFileProblem::BadName;
    if (info.problem == ClassFileProblem::None) {
        info.binaryName = *name;
        info.test = testTraitsOf(pool, thisClass, superClass);
    }
    return info;
}

} // namespace

ClassFileInfo parseClassFile(const QByteArray &bytes) { return parse(bytes, nullptr); }

QStringList publicMethodNames(const QByteArray &bytes) {
    QStringList names;
    if (parse(bytes, &names).problem != ClassFileProblem::None)
        return {};
    return names;
}

QStringList readPublicMethodNames(const QString &path) {
    const platform::RegularFileBytes file = platform::readRegularFile(path, maxClassFileBytes);
    return file.outcome == platform::RegularFileBytes::Outcome::Read ? publicMethodNames(file.bytes)
                                                                     : QStringList();
}

ClassFileInfo readClassFile(const QString &path) {
    using Outcome = platform::RegularFileBytes::Outcome;
    const platform::RegularFileBytes file = platform::readRegularFile(path, maxClassFileBytes);
    if (file.outcome == Outcome::Read)
        return parseClassFile(file.bytes);
    ClassFileInfo info;
    info.problem = file.outcome == Outcome::Unreadable ? ClassFileProblem::Unreadable
                                                       : ClassFileProblem::NotAClassFile;
    info.readError = file.error;
    return info;
}

bool isRunnable(const ClassFileInfo &info, int runtimeFeature) {
    if (info.problem != ClassFileProblem::None)
        return false;
    // Class file version 44 + N belongs to Java N; a newer class does not load at all.
    if (runtimeFeature > 0 && info.majorVersion > 44 + runtimeFeature)
        return false;
    const LaunchMethods &launch = info.launch;
    if (launch.publicStaticMain)
        return true;
    if (runtimeFeature < 25)
        return false;
    const bool instantiable =
        !(info.access & (accInterface | accAbstract)) && launch.noArgumentConstructor;
    return launch.staticMain || (launch.instanceMain && instantiable);
}

bool classFileRunnable(const QString &path, int runtimeFeature) {
    return isRunnable(readClassFile(path), runtimeFeature);
}

bool isTestCandidate(const ClassFileInfo &info) {
    return info.problem == ClassFileProblem::None && !(info.access & (accInterface | accAbstract));
}

} // namespace tamso
