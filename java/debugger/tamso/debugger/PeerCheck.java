// Whether a connection to the helper's port comes from the program Tamso started: the agent's
// transport has no authentication, so the kernel's tables say who is at the other end. The peer's
// socket is the /proc/net/tcp (or tcp6) row whose local end is the peer's port and whose remote end
// is ours; its uid must be the helper's, and a process of that uid holding the socket must carry
// this port in its agent options.
package tamso.debugger;

import java.io.File;
import java.io.IOException;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.Socket;
import java.net.UnknownHostException;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.FutureTask;

final class PeerCheck {
    private static final String ESTABLISHED = "01";

    private PeerCheck() {}

    /// Null for the started program's connection, else why it is refused.
    static String refusal(Socket socket, int port) {
        InetSocketAddress peer = (InetSocketAddress)socket.getRemoteSocketAddress();
        if (peer == null || !peer.getAddress().isLoopbackAddress())
            return "the connection does not come from this computer";
        int ownUid = uid(Paths.get("/proc/self"));
        // The kernel takes milliseconds to print its socket table: the processes are looked at
        // meanwhile.
        FutureTask<List<Path>> agents = new FutureTask<>(() -> agentsFor(port, ownUid));
        Thread scan = new Thread(agents, "tamso-debugger-peer-check");
        scan.setDaemon(true);
        scan.start();
        long[] row = peerRow(peer.getPort(), port);
        if (row == null)
            return "the connecting socket is not found in /proc/net/tcp";
        if (row[0] != ownUid)
            return "the connection comes from another user (uid " + row[0] + ")";
        String link = "socket:[" + row[1] + "]";
        try {
            for (Path process : agents.get())
                if (holds(process, link))
                    return null;
        } catch (ExecutionException e) {
            return "the processes cannot be looked at: " + e.getCause();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return "the connection does not come from the started program";
    }

    /// The uid and inode of the peer's socket, or null.
    private static long[] peerRow(int peerPort, int port) {
        for (String table : new String[] {"/proc/net/tcp", "/proc/net/tcp6"}) {
            List<String> lines;
            try {
                lines = Files.readAllLines(Paths.get(table), StandardCharsets.US_ASCII);
            } catch (IOException e) {
                continue; // no IPv6 on this machine
            }
            for (String line : lines) {
                String[] columns = line.trim().split("\\s+");
                if (columns.length < 10 || !columns[3].equals(ESTABLISHED))
                    continue;
                if (isLoopbackEnd(columns[1], peerPort) && isLoopbackEnd(columns[2], port))
                    return new long[] {Long.parseLong(columns[7]), Long.parseLong(columns[9])};
            }
        }
        return null;
    }

    // An end as the kernel prints it: the address in 32-bit words of the machine's byte order, in
    // hex, then the port in hex.
    private static boolean isLoopbackEnd(String end, int port) {
        int colon = end.indexOf(':');
        if (colon < 0 || parseHex(end.substring(colon + 1)) != port)
            return false;
        String hex = end.substring(0, colon);
        if (hex.length() != 8 && hex.length() != 32)
            return false;
        byte[] address = new byte[hex.length() / 2];
        boolean little = ByteOrder.nativeOrder() == ByteOrder.LITTLE_ENDIAN;
        for (int word = 0; word < address.length / 4; word++) {
            long value = parseHex(hex.substring(word * 8, word * 8 + 8));
            for (int i = 0; i < 4; i++)
                address[word * 4 + i] = (byte)(value >> (8 * (little ? i : 3 - i)));
        }
        try {
            return InetAddress.getByAddress(address).isLoopbackAddress();
        } catch (UnknownHostException e) {
            return false;
        }
    }

    private static long parseHex(String text) {
        try {
            return Long.parseLong(text, 16);
        } catch (NumberFormatException e) {
            return -1;
        }
    }

    // The processes of this user whose agent options name this port, whose open files alone are
    // searched then: a command line, readable for every process, goes first, then the owner. The
    // program has just started: the highest ids, the newest processes unless the ids wrapped, go
    // first.
    private static List<Path> agentsFor(int port, int ownUid) {
        List<Path> agents = new ArrayList<>();
        String[] names = new File("/proc").list();
        if (names == null)
            return agents;
        List<Long> ids = new ArrayList<>();
        for (String name : names)
            if (isNumber(name))
                ids.add(Long.parseLong(name));
        ids.sort(Collections.reverseOrder());
        long self = ProcessHandle.current().pid();
        for (long id : ids) {
            Path process = Paths.get("/proc", Long.toString(id));
            if (id != self && hasAgentFor(process, port) && uid(process) == ownUid)
                agents.add(process);
        }
        return agents;
    }

    private static boolean isNumber(String name) {
        if (name.isEmpty() || name.length() > 18)
            return false;
        for (int i = 0; i < name.length(); i++)
            if (name.charAt(i) < '0' || name.charAt(i) > '9')
                return false;
        return true;
    }

    private static int uid(Path process) {
        try {
            return (Integer)Files.getAttribute(process, "unix:uid");
        } catch (IOException | RuntimeException e) {
            return -1; // gone, or not readable
        }
    }

    private static boolean holds(Path process, String link) {
        try (DirectoryStream<Path> fds = Files.newDirectoryStream(process.resolve("fd"))) {
            for (Path fd : fds) {
                try {
                    if (Files.readSymbolicLink(fd).toString().equals(link))
                        return true;
                } catch (IOException e) {
                    // closed meanwhile
                }
            }
        } catch (IOException | RuntimeException e) {
            return false;
        }
        return false;
    }

    // The agent's options on the command line name exactly this address.
    private static boolean hasAgentFor(Path process, int port) {
        byte[] cmdline;
        try {
            cmdline = Files.readAllBytes(process.resolve("cmdline"));
        } catch (IOException e) {
            return false;
        }
        String wanted = "address=127.0.0.1:" + port;
        for (String argument : new String(cmdline, StandardCharsets.UTF_8).split("\0")) {
            String options = argument.startsWith("-agentlib:jdwp=")
                                 ? argument.substring("-agentlib:jdwp=".length())
                             : argument.startsWith("-Xrunjdwp:")
                                 ? argument.substring("-Xrunjdwp:".length())
                                 : null;
            if (options != null)
                for (String option : options.split(","))
                    if (option.equals(wanted))
                        return true;
        }
        return false;
    }
}
