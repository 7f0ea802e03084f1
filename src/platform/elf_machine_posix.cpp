#include "elf_machine.h"

#include "regular_file.h"

#include <QByteArray>

namespace tamso::platform {

namespace {

constexpr qsizetype headerSize = 20; // up to e_machine

// The ELF class, byte order and machine; empty for a file that is no ELF file (a script).
QByteArray machineOf(const QString &path) {
    RegularFileHead head(path, headerSize);
    while (head.bytes().size() < headerSize && head.readMore()) {
    }
    const QByteArrayView bytes = head.bytes();
    if (bytes.size() < headerSize || !bytes.startsWith("\x7f"
                                                       "ELF"))
        return {};
    return bytes.sliced(4, 2).toByteArray() + bytes.sliced(18, 2).toByteArray();
}

} // namespace

bool sameMachine(const QString &library, const QString &program) {
    const QByteArray libraryMachine = machineOf(library);
    const QByteArray programMachine = machineOf(program);
    return libraryMachine.isEmpty() || programMachine.isEmpty() || libraryMachine == programMachine;
}

} // namespace tamso::platform
