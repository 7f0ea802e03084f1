// The debugger interface's connection to the program's agent over the socket the helper accepted:
// JDWP packets, each starting with its 4-byte big-endian length.
package tamso.debugger;

import com.sun.jdi.connect.spi.ClosedConnectionException;
import com.sun.jdi.connect.spi.Connection;
import java.io.DataInputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.OutputStream;
import java.net.Socket;

final class SocketConnection extends Connection {
    private static final int HEADER_BYTES = 11;

    private final Socket socket;
    private final DataInputStream in;
    private final OutputStream out;
    private final Object readLock = new Object(), writeLock = new Object();
    private volatile boolean open = true;

    SocketConnection(Socket socket) throws IOException {
        this.socket = socket;
        in = new DataInputStream(socket.getInputStream());
        out = socket.getOutputStream();
    }

    @Override
    public byte[] readPacket() throws IOException {
        checkOpen();
        synchronized (readLock) {
            try {
                int first = in.read();
                if (first < 0)
                    return new byte[0]; // the agent closed the connection
                int length = first << 24 | in.readUnsignedByte() << 16 | in.readUnsignedShort();
                if (length < HEADER_BYTES)
                    throw new IOException("a JDWP packet of " + length + " bytes");
                byte[] packet = new byte[length];
                packet[0] = (byte)first;
                packet[1] = (byte)(length >> 16);
                packet[2] = (byte)(length >> 8);
                packet[3] = (byte)length;
                in.readFully(packet, 4, length - 4);
                return packet;
            } catch (EOFException e) {
                throw new IOException("the JDWP connection ended inside a packet", e);
            } catch (IOException e) {
                checkOpen();
                throw e;
            }
        }
    }

    @Override
    public void writePacket(byte[] packet) throws IOException {
        checkOpen();
        int length = packet.length < 4 ? -1
                                       : (packet[0] & 0xff) << 24 | (packet[1] & 0xff) << 16 |
                                             (packet[2] & 0xff) << 8 | (packet[3] & 0xff);
        if (packet.length < HEADER_BYTES || length != packet.length)
            throw new IllegalArgumentException("not a whole JDWP packet");
        synchronized (writeLock) {
            try {
                out.write(packet);
                out.flush();
            } catch (IOException e) {
                checkOpen();
                throw e;
            }
        }
    }

    @Override
    public void close() throws IOException {
        open = false;
        socket.close();
    }

    @Override
    public boolean isOpen() {
        return open;
    }

    private void checkOpen() throws ClosedConnectionException {
        if (!open)
            throw new ClosedConnectionException("the JDWP connection is closed");
    }
}
