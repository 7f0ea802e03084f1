// Class files built byte by byte in shapes no compiler writes: many members naming one long
// constant, or a class attribute so long that only its head is written.
#pragma once

#include <QByteArray>

namespace tamso::test {

struct ClassShape {
    int constantBytes = 1;       // the letters of the one constant that every extra member names
    int fields = 0;              // extra fields with that constant as name and type
    int methods = 0;             // extra methods "main" with it as type (at most 65,534)
    quint32 attributeLength = 0; // one class attribute's length; its bytes are left to the caller
};

/// The class file of "Foo" with a public static main and `shape`'s members, up to and including
/// the head of its attribute: a valid class file once `shape.attributeLength` bytes follow.
inline QByteArray classFileHead(const ClassShape &shape) {
    QByteArray out;
    const auto u2 = [&](int v) { out += char(v >> 8 & 0xFF), out += char(v & 0xFF); };
    const auto u4 = [&](quint32 v) { u2(int(v >> 16)), u2(int(v & 0xFFFF)); };
    const auto utf8 = [&](const QByteArray &text) {
        out += '\x01', u2(int(text.size())), out += text;
    };
    u4(0xCAFEBABE);
    u2(0), u2(61);
    u2(8); // constants 1 to 7
    utf8("Foo");
    out += '\x07', u2(1);
    utf8("java/lang/Object");
    out += '\x07', u2(3);
    utf8("main");
    utf8("([Ljava/lang/String;)V");
    utf8(QByteArray(shape.constantBytes, 'a'));
    u2(0x0021), u2(2), u2(4), u2(0); // public super class Foo extends Object, no interfaces
    u2(shape.fields);
    for (int i = 0; i < shape.fields; ++i)
        u2(0x0001), u2(7), u2(7), u2(0);
    u2(shape.methods + 1);
    u2(0x0009), u2(5), u2(6), u2(0); // public static void main(String[])
    for (int i = 0; i < shape.methods; ++i)
        u2(0x0009), u2(5), u2(7), u2(0);
    u2(1), u2(7), u4(shape.attributeLength);
    return out;
}

} // namespace tamso::test
