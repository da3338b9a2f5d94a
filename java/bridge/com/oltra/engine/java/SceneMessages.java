package com.oltra.engine.java;

/**
 * Messages from Java to the game's scene objects: {@code method(message)} on the object named
 * {@code objectName}, delivered on the game's main thread at the start of its next frame. Any
 * Java thread may send.
 */
public final class SceneMessages {
    private SceneMessages() {}

    public static native void send(String objectName, String method, String message);
}
