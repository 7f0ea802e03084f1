/*
 * Encodes a compile's arguments as one request, using the shared field-list framing.
 */
#include "compile_frames.h"

#include "process/field_list_frame.h"

namespace tamso {

QByteArray compileRequest(const QStringList &arguments) { return fieldListFrame(arguments); }

} // namespace tamso
