package com.oltra.tests;

import com.oltra.engine.java.SceneMessages;

/** What the bridge's tests call: one echo per Java type, failures of every result type, state. */
public final class Probe {
    private long value;

    public Probe(long start) { value = start; }
    public Probe(String refused) { throw new IllegalArgumentException("no probe from " + refused); }

    public long add(long amount) { return value += amount; }
    public CharSequence label() { return "probe " + value; }

    public static boolean echo(boolean v) { return v; }
    public static int echo(int v) { return v; }
    public static long echo(long v) { return v; }
    public static float echo(float v) { return v; }
    public static double echo(double v) { return v; }
    public static String echo(String v) { return v; }
    public static String describe(String s, int i, float f) { return s + ":" + i + ":" + f; }
    public static String nothing() { return null; }
    /** Takes any object: a string, a map or a null all fit. */
    public static String kindOf(Object o) { return o == null ? "null" : o.getClass().getName(); }
    public static Object makeList() { return new java.util.ArrayList<String>(); }

    public static boolean failBoolean() { throw new IllegalStateException("no boolean"); }
    public static int failInt() { throw new IllegalStateException("no int"); }
    public static long failLong() { throw new IllegalStateException("no long"); }
    public static float failFloat() { throw new IllegalStateException("no float"); }
    public static double failDouble() { throw new IllegalStateException("no double"); }
    public static String failString() { throw new IllegalStateException("no String"); }
    public static Object failObject() { throw new IllegalStateException("no Object"); }
    public static void failVoid() { throw new UnsupportedOperationException("not now"); }

    /** Calls the listener on a new Java thread and waits for it; answers the thread's name. */
    public static String listenOnThread(final Listener listener) throws InterruptedException {
        final String[] seen = new String[1];
        Thread t = new Thread(() -> {
            listener.onDone("later", 3);
            seen[0] = listener.name() + "/" + listener.twice(21);
        }, "probe listener thread");
        t.start();
        t.join();
        return seen[0];
    }

    /** Calls a method the C++ side does not implement; answers what Java caught. */
    public static String callMissing(Listener listener) {
        try {
            listener.twice(1);
            return "no exception";
        } catch (Throwable t) {
            return t.getClass().getName();
        }
    }

    /** Calls the listener's twice(value); answers its result or what Java caught. */
    public static String callTwice(Listener listener, int value) {
        try {
            return "result " + listener.twice(value);
        } catch (Throwable t) {
            return t.toString();
        }
    }

    /** A new array of that many bytes: a handle that kept it alive would soon fill a small heap. */
    public static Object ballast(int bytes) { return new byte[bytes]; }

    public static void sendFromThread(String object, String method, String message) throws InterruptedException {
        Thread t = new Thread(() -> SceneMessages.send(object, method, message));
        t.start();
        t.join();
    }

    public static int liveThreads() {
        return Thread.getAllStackTraces().size();
    }
}
