// The socket the program's agent connects to: 127.0.0.1, a port of the system's choice. Each
// connection passes the peer check and the JDWP handshake, or is closed and reported; the first
// good one becomes the debugger interface's virtual machine, and listening stops.
package tamso.debugger;

import com.sun.jdi.Bootstrap;
import com.sun.jdi.VirtualMachine;
import java.io.DataInputStream;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.function.Consumer;

final class DebugListener {
    private static final byte[] HANDSHAKE = "JDWP-Handshake".getBytes(StandardCharsets.US_ASCII);
    private static final int HANDSHAKE_MILLIS = 10_000;

    /// What a connection came to.
    interface Outcome {
        void attached(VirtualMachine vm);
        void refused(String reason);
        void failed(String message);
    }

    private final ServerSocket server;
    private volatile boolean closed;

    DebugListener() throws IOException {
        server = new ServerSocket();
        server.bind(new InetSocketAddress(InetAddress.getByName("127.0.0.1"), 0));
    }

    int port() { return server.getLocalPort(); }

    /// Stops listening, quietly.
    void close() {
        closed = true;
        closeQuietly(server);
    }

    /// Accepts on a thread of its own until a connection attaches.
    void start(Outcome outcome) {
        Thread thread = new Thread(() -> acceptUntilAttached(outcome), "tamso-debugger-listener");
        thread.setDaemon(true);
        thread.start();
    }

    private void acceptUntilAttached(Outcome outcome) {
        while (true) {
            Socket socket;
            try {
                socket = server.accept();
            } catch (IOException e) {
                if (!closed)
                    outcome.failed("The debugger cannot accept connections: " + e.getMessage());
                return;
            }
            String refusal = PeerCheck.refusal(socket, port());
            if (refusal == null)
                refusal = handshake(socket);
            if (refusal != null) {
                closeQuietly(socket);
                outcome.refused(refusal);
                continue;
            }
            try {
                VirtualMachine vm = Bootstrap.virtualMachineManager().createVirtualMachine(
                    new SocketConnection(socket));
                closeQuietly(server);
                outcome.attached(vm);
                return;
            } catch (IOException | RuntimeException e) {
                closeQuietly(socket);
                outcome.failed("The debugger cannot attach to the program: " + e);
            }
        }
    }

    // The debugger's side of the handshake goes first, whoever connected: the 14 bytes out, and
    // the same 14 back from the agent.
    private static String handshake(Socket socket) {
        try {
            socket.setSoTimeout(HANDSHAKE_MILLIS);
            socket.getOutputStream().write(HANDSHAKE);
            socket.getOutputStream().flush();
            byte[] received = new byte[HANDSHAKE.length];
            new DataInputStream(socket.getInputStream()).readFully(received);
            if (!Arrays.equals(received, HANDSHAKE))
                return "the connection does not answer the JDWP handshake";
            socket.setSoTimeout(0);
            return null;
        } catch (IOException e) {
            return "the connection does not answer the JDWP handshake";
        }
    }

    private static void closeQuietly(AutoCloseable closeable) {
        try {
            closeable.close();
        } catch (Exception e) {
            // nothing more to do with it
        }
    }
}
