// Tamso's agent in a class run's JVM (-agentpath:LIBRARY=BASE): it keeps the last megabyte that
// the program writes to standard error and, when the JVM ends, writes it to BASE.err and the place
// of the last trace's first frame in the student's sources to BASE.at. A native agent, not a Java
// one: any Java agent brings in java.instrument, whose module graph the runtime's class archive
// does not hold, and the JVM would take much longer to the program's first output.
#include "trace_place.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <jvmti.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr size_t kept = 1 << 20;

// The last `kept` bytes written to descriptor 2 through java.io.FileOutputStream, in a ring.
char ring[kept];
unsigned long long total = 0;
pthread_mutex_t ringLock = PTHREAD_MUTEX_INITIALIZER;

const char *base = nullptr;
char root[PATH_MAX];

using WriteBytes = void(JNICALL *)(JNIEnv *, jobject, jbyteArray, jint, jint, jboolean);
using WriteByte = void(JNICALL *)(JNIEnv *, jobject, jint, jboolean);
std::atomic<WriteBytes> originalWriteBytes{nullptr};
std::atomic<WriteByte> originalWriteByte{nullptr};
std::atomic<jfieldID> streamDescriptor{nullptr}; // FileOutputStream.fd
std::atomic<jfieldID> descriptorNumber{nullptr}; // FileDescriptor.fd

bool writesStandardError(JNIEnv *env, jobject stream) {
    if (env->ExceptionCheck()) // the write failed: the terminal did not get it either
        return false;
    jobject descriptor = env->GetObjectField(stream, streamDescriptor.load());
    const bool standardError =
        descriptor && env->GetIntField(descriptor, descriptorNumber.load()) == 2;
    env->DeleteLocalRef(descriptor);
    return standardError;
}

// After the original write, so that the terminal sees every byte as without the agent.
void JNICALL keptWriteBytes(JNIEnv *env, jobject stream, jbyteArray bytes, jint offset, jint length,
                            jboolean append) {
    originalWriteBytes.load()(env, stream, bytes, offset, length, append);
    if (length <= 0 || !writesStandardError(env, stream))
        return;
    if (static_cast<size_t>(length) > kept) {
        offset += length - static_cast<jint>(kept);
        length = static_cast<jint>(kept);
    }
    pthread_mutex_lock(&ringLock);
    for (jint done = 0; done < length;) {
        const size_t at = total % kept;
        const jint part =
            static_cast<jint>(std::min(static_cast<size_t>(length - done), kept - at));
        env->GetByteArrayRegion(bytes, offset + done, part, reinterpret_cast<jbyte *>(ring + at));
        done += part;
        total += part;
    }
    pthread_mutex_unlock(&ringLock);
}

void JNICALL keptWriteByte(JNIEnv *env, jobject stream, jint byte, jboolean append) {
    originalWriteByte.load()(env, stream, byte, append);
    if (!writesStandardError(env, stream))
        return;
    pthread_mutex_lock(&ringLock);
    ring[total++ % kept] = static_cast<char>(byte);
    pthread_mutex_unlock(&ringLock);
}

bool findFields(JNIEnv *env, jclass streamClass) {
    const jclass descriptorClass = env->FindClass("java/io/FileDescriptor");
    if (!descriptorClass) {
        env->ExceptionClear();
        return false;
    }
    const jfieldID stream = env->GetFieldID(streamClass, "fd", "Ljava/io/FileDescriptor;");
    const jfieldID number = stream ? env->GetFieldID(descriptorClass, "fd", "I") : nullptr;
    env->DeleteLocalRef(descriptorClass);
    if (!number) {
        env->ExceptionClear();
        return false;
    }
    streamDescriptor = stream;
    descriptorNumber = number;
    return true;
}

bool declaredByFileOutputStream(jvmtiEnv *jvmti, jmethodID method, jclass *declaring) {
    char *signature = nullptr;
    if (jvmti->GetMethodDeclaringClass(method, declaring) != JVMTI_ERROR_NONE ||
        jvmti->GetClassSignature(*declaring, &signature, nullptr) != JVMTI_ERROR_NONE)
        return false;
    const bool is = std::strcmp(signature, "Ljava/io/FileOutputStream;") == 0;
    jvmti->Deallocate(reinterpret_cast<unsigned char *>(signature));
    return is;
}

// FileOutputStream's two writes go through the agent once the JVM links them.
void JNICALL nativeMethodBound(jvmtiEnv *jvmti, JNIEnv *env, jthread, jmethodID method,
                               void *address, void **newAddress) {
    char *name = nullptr;
    char *signature = nullptr;
    if (!env || jvmti->GetMethodName(method, &name, &signature, nullptr) != JVMTI_ERROR_NONE)
        return;
    const bool bytes =
        std::strcmp(name, "writeBytes") == 0 && std::strcmp(signature, "([BIIZ)V") == 0;
    const bool byte = std::strcmp(name, "write") == 0 && std::strcmp(signature, "(IZ)V") == 0;
    jvmti->Deallocate(reinterpret_cast<unsigned char *>(name));
    jvmti->Deallocate(reinterpret_cast<unsigned char *>(signature));
    jclass declaring = nullptr;
    if ((bytes || byte) && declaredByFileOutputStream(jvmti, method, &declaring) &&
        (streamDescriptor.load() || findFields(env, declaring))) {
        if (bytes) {
            originalWriteBytes = reinterpret_cast<WriteBytes>(address);
            *newAddress = reinterpret_cast<void *>(&keptWriteBytes);
        } else {
            originalWriteByte = reinterpret_cast<WriteByte>(address);
            *newAddress = reinterpret_cast<void *>(&keptWriteByte);
        }
    }
    if (declaring)
        env->DeleteLocalRef(declaring);
}

// Whole under another name first: Tamso reads the file as soon as it has its name.
void writeWhole(const char *suffix, const char *bytes, size_t size) {
    char path[PATH_MAX];
    char made[PATH_MAX];
    if (std::snprintf(path, sizeof path, "%s%s", base, suffix) >= static_cast<int>(sizeof path) ||
        std::snprintf(made, sizeof made, "%s.new", path) >= static_cast<int>(sizeof made))
        return;
    const int file = open(made, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return;
    bool written = true;
    for (size_t done = 0; written && done < size;) {
        const ssize_t n = write(file, bytes + done, size - done);
        written = n > 0;
        done += written ? static_cast<size_t>(n) : 0;
    }
    if (close(file) != 0 || !written || rename(made, path) != 0)
        unlink(made);
}

// What the ring holds, in the order it was written.
char text[kept];

void JNICALL vmDeath(jvmtiEnv *, JNIEnv *) {
    pthread_mutex_lock(&ringLock);
    const size_t size = total < kept ? static_cast<size_t>(total) : kept;
    const size_t start = static_cast<size_t>((total - size) % kept);
    const size_t first = std::min(size, kept - start);
    std::memcpy(text, ring + start, first);
    std::memcpy(text + first, ring, size - first);
    pthread_mutex_unlock(&ringLock);
    const tamso::TracePlace place = tamso::firstTracePlace({text, size}, root);
    if (!place.file.empty()) {
        char found[2 * PATH_MAX];
        const int length = std::snprintf(found, sizeof found, "%.*s\n%.*s\n",
                                         static_cast<int>(place.file.size()), place.file.data(),
                                         static_cast<int>(place.line.size()), place.line.data());
        if (length > 0 && length < static_cast<int>(sizeof found))
            writeWhole(".at", found, static_cast<size_t>(length));
    }
    writeWhole(".err", text, size);
}

} // namespace

// Whatever fails here, the program runs as without the agent.
JNIEXPORT jint JNICALL Agent_OnLoad(JavaVM *vm, char *options, void *) {
    jvmtiEnv *jvmti = nullptr;
    if (!options || !*options || !getcwd(root, sizeof root) ||
        vm->GetEnv(reinterpret_cast<void **>(&jvmti), JVMTI_VERSION_1_0) != JNI_OK)
        return JNI_OK;
    base = strdup(options);
    jvmtiCapabilities capabilities{};
    capabilities.can_generate_native_method_bind_events = 1;
    jvmtiEventCallbacks callbacks{};
    callbacks.NativeMethodBind = &nativeMethodBound;
    callbacks.VMDeath = &vmDeath;
    if (!base || jvmti->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE ||
        jvmti->SetEventCallbacks(&callbacks, sizeof callbacks) != JVMTI_ERROR_NONE ||
        jvmti->SetEventNotificationMode(JVMTI_ENABLE, JVMTI_EVENT_VM_DEATH, nullptr) !=
            JVMTI_ERROR_NONE)
        return JNI_OK;
    jvmti->SetEventNotificationMode(JVMTI_ENABLE, JVMTI_EVENT_NATIVE_METHOD_BIND, nullptr);
    return JNI_OK;
}
