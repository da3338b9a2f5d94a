package com.oltra.standin;

/**
 * What the desktop's plugin stand-ins answer: whether ads fill, whether the player may see them,
 * the channel name and how long an ad takes to load. Tests change them; {@link #reset} restores
 * the defaults.
 */
public final class StandInSettings {
    public static volatile boolean fill = true;
    public static volatile boolean permission = true;
    public static volatile String channelName = "default";
    public static volatile long loadDelayMs = 20;

    private StandInSettings() {}

    public static void setFill(boolean value) { fill = value; }
    public static void setPermission(boolean value) { permission = value; }
    public static void setChannelName(String value) { channelName = value; }

    public static void reset() {
        fill = true;
        permission = true;
        channelName = "default";
        loadDelayMs = 20;
    }
}
