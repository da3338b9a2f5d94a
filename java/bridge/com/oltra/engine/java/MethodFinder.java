package com.oltra.engine.java;

import java.lang.reflect.Constructor;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/**
 * Finds the method a call from the game means when the game named it by its arguments only:
 * the public method (or constructor, name "<init>") of that name whose parameters accept the
 * arguments, answered as its JNI signature.
 */
final class MethodFinder {
    private MethodFinder() {}

    /**
     * @param argKinds one descriptor per argument: a primitive's ("I", "F", ...) or "L" for a
     *                 reference, whose value is then in {@code args} (null for a null reference)
     * @param result   the wanted result descriptor, "*" for any reference
     * @return the signature, or null when no method fits
     */
    static String find(Class<?> cls, String name, boolean isStatic, String[] argKinds, Object[] args, String result) {
        if (name.equals("<init>")) {
            for (Constructor<?> c : cls.getConstructors())
                if (fits(c.getParameterTypes(), argKinds, args)) return signature(c.getParameterTypes(), void.class);
            return null;
        }
        for (Method m : cls.getMethods()) {
            if (!m.getName().equals(name) || Modifier.isStatic(m.getModifiers()) != isStatic) continue;
            if (!fits(m.getParameterTypes(), argKinds, args)) continue;
            String returned = descriptor(m.getReturnType());
            boolean resultFits = result.equals("*") ? !m.getReturnType().isPrimitive() : returned.equals(result);
            if (resultFits) return signature(m.getParameterTypes(), m.getReturnType());
        }
        return null;
    }

    private static boolean fits(Class<?>[] params, String[] argKinds, Object[] args) {
        if (params.length != argKinds.length) return false;
        for (int i = 0; i < params.length; ++i) {
            if (argKinds[i].equals("L")) {
                if (params[i].isPrimitive() || (args[i] != null && !params[i].isInstance(args[i]))) return false;
            } else if (!descriptor(params[i]).equals(argKinds[i])) {
                return false;
            }
        }
        return true;
    }

    private static String signature(Class<?>[] params, Class<?> result) {
        StringBuilder s = new StringBuilder("(");
        for (Class<?> p : params) s.append(descriptor(p));
        return s.append(')').append(descriptor(result)).toString();
    }

    /** The runtime class of an object, for the game's handles. */
    static String classNameOf(Object o) {
        return o.getClass().getName();
    }

    static String descriptor(Class<?> c) {
        if (c == void.class) return "V";
        if (c == boolean.class) return "Z";
        if (c == byte.class) return "B";
        if (c == char.class) return "C";
        if (c == short.class) return "S";
        if (c == int.class) return "I";
        if (c == long.class) return "J";
        if (c == float.class) return "F";
        if (c == double.class) return "D";
        if (c.isArray()) return c.getName().replace('.', '/');
        return "L" + c.getName().replace('.', '/') + ";";
    }
}
