package com.oltra.engine.java;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/**
 * The invocation handler of every proxy the game hands to Java: a call on the proxy, from any
 * Java thread, runs the C++ object behind {@code handle}. The handler keeps that object alive;
 * it is released when the handler is collected.
 */
final class ProxyHandler implements InvocationHandler {
    private final long handle;
    private final String interfaceName;

    ProxyHandler(long handle, String interfaceName) {
        this.handle = handle;
        this.interfaceName = interfaceName;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
        // Object's own methods stay Java's: maps and logs call them on any object.
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                default: return "proxy of " + interfaceName;
            }
        }
        Object result = invokeNative(handle, method.getName(), args == null ? new Object[0] : args);
        return adapt(result, method.getReturnType());
    }

    /** C++ answers in its own kinds (int, float, ...); the proxy must return the declared one. */
    private static Object adapt(Object result, Class<?> type) {
        if (type == void.class) return null;
        if (!type.isPrimitive()) return result;
        if (type == boolean.class) return result instanceof Boolean ? result : Boolean.FALSE;
        Number n = result instanceof Number ? (Number) result : Integer.valueOf(0);
        if (type == int.class) return n.intValue();
        if (type == long.class) return n.longValue();
        if (type == float.class) return n.floatValue();
        if (type == double.class) return n.doubleValue();
        if (type == short.class) return n.shortValue();
        if (type == byte.class) return n.byteValue();
        return (char) n.intValue();
    }

    @SuppressWarnings({"deprecation", "removal"})
    @Override
    protected void finalize() throws Throwable {
        try {
            releaseNative(handle);
        } finally {
            super.finalize();
        }
    }

    private static native Object invokeNative(long handle, String method, Object[] args);
    private static native void releaseNative(long handle);
}
