package com.oltra.standin;

import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * The stand-ins' own thread: like the phone's SDKs, they answer later and never on the caller's
 * thread. Answers run in the order they were scheduled. The thread is a daemon, so it never keeps
 * the game's process alive.
 */
public final class Callbacks {
    private static final ScheduledExecutorService thread = Executors.newSingleThreadScheduledExecutor(r -> {
        Thread t = new Thread(r, "plugin stand-in callbacks");
        t.setDaemon(true);
        return t;
    });

    private Callbacks() {}

    public static void later(long delayMs, Runnable answer) {
        thread.schedule(() -> {
            try {
                answer.run();
            } catch (Throwable t) {
                // A failing receiver must not end the thread the next answers need.
                System.err.println("plugin stand-in: callback failed: " + t);
            }
        }, delayMs, TimeUnit.MILLISECONDS);
    }
}
