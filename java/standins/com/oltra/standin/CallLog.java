package com.oltra.standin;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * Every call the stand-ins receive, with each argument's Java type, so that tests can check the
 * wire exactly: {@code OTPluginSDK.InitAds(String "cfg", float 1.5, OTADSListener)}. A boxed
 * argument stands for the primitive parameter it was boxed from; values inside maps keep their
 * class names ({@code HashMap{score=Double 12.5}}).
 */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    public static void record(String call, Object... args) {
        StringBuilder s = new StringBuilder(call).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) s.append(", ");
            s.append(describe(args[i], true));
        }
        synchronized (calls) {
            calls.add(s.append(')').toString());
        }
    }

    /** The calls since the last take, oldest first, one a line. */
    public static String take() {
        synchronized (calls) {
            String all = String.join("\n", calls);
            calls.clear();
            return all;
        }
    }

    private static String describe(Object o, boolean parameter) {
        if (o == null) return "null";
        if (o instanceof String) return "String \"" + o + "\"";
        if (o instanceof Float) return (parameter ? "float " : "Float ") + o;
        if (o instanceof Integer) return (parameter ? "int " : "Integer ") + o;
        if (o instanceof Boolean) return (parameter ? "boolean " : "Boolean ") + o;
        if (o instanceof Double) return (parameter ? "double " : "Double ") + o;
        if (o instanceof Map) {
            StringBuilder s = new StringBuilder(o.getClass().getSimpleName()).append('{');
            boolean first = true;
            for (Map.Entry<?, ?> e : new TreeMap<>((Map<?, ?>) o).entrySet()) {
                if (!first) s.append(", ");
                first = false;
                s.append(describe(e.getKey(), false)).append('=').append(describe(e.getValue(), false));
            }
            return s.append('}').toString();
        }
        Class<?> c = o.getClass();
        return Proxy.isProxyClass(c) ? c.getInterfaces()[0].getSimpleName() : c.getSimpleName();
    }
}
