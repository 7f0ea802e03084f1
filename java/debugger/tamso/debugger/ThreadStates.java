// A thread's state as the `threads` rows name it: a thread held by the debugger is `stopped`, unless
// it sleeps, waits or waits for a lock, which the student sees instead.
package tamso.debugger;

import com.sun.jdi.ThreadReference;

final class ThreadStates {
    private ThreadStates() {}

    static String text(ThreadReference thread) {
        int status = thread.status();
        if (status == ThreadReference.THREAD_STATUS_RUNNING && thread.isSuspended())
            return "stopped";
        return text(status);
    }

    static String text(int status) {
        switch (status) {
        case ThreadReference.THREAD_STATUS_RUNNING:
            return "running";
        case ThreadReference.THREAD_STATUS_SLEEPING:
            return "sleeping";
        case ThreadReference.THREAD_STATUS_WAIT:
            return "waiting";
        case ThreadReference.THREAD_STATUS_MONITOR:
            return "monitor";
        case ThreadReference.THREAD_STATUS_NOT_STARTED:
            return "not started";
        case ThreadReference.THREAD_STATUS_ZOMBIE:
            return "zombie";
        default:
            return "unknown";
        }
    }
}
