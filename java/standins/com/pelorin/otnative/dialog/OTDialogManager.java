package com.pelorin.otnative.dialog;

import com.oltra.engine.java.SceneMessages;
import com.oltra.standin.CallLog;
import com.oltra.standin.Callbacks;
import java.util.HashSet;
import java.util.Set;

/**
 * The desktop's stand-in of the phone's dialog class. It keeps the open dialogs (ids unique among
 * them) and answers the player's choice as the phone does: the message "OnSubmit" or "OnCancel"
 * with the id as text to the scene object "OTDialogManager", sent from its own thread. Nobody taps
 * here, so {@link #answer} plays the player.
 */
public final class OTDialogManager {
    private static final Set<Integer> open = new HashSet<>();
    private static int nextId = 1;

    private OTDialogManager() {}

    public static int OTShowDialog(String title, String msg) {
        CallLog.record("OTDialogManager.OTShowDialog", title, msg);
        return open();
    }

    public static int OTShowDialogClose(String title, String msg, String close) {
        CallLog.record("OTDialogManager.OTShowDialogClose", title, msg, close);
        return open();
    }

    public static int OTShowDialogOK(String title, String msg, String ok, String close) {
        CallLog.record("OTDialogManager.OTShowDialogOK", title, msg, ok, close);
        return open();
    }

    public static void OTDissmissDialog(int id) {
        CallLog.record("OTDialogManager.OTDissmissDialog", id);
        synchronized (open) {
            open.remove(id);
        }
    }

    /** The player's choice on an open dialog; false when it is not open. */
    public static boolean answer(int id, boolean confirm) {
        synchronized (open) {
            if (!open.remove(id)) return false;
        }
        Callbacks.later(0, () -> SceneMessages.send("OTDialogManager", confirm ? "OnSubmit" : "OnCancel", Integer.toString(id)));
        return true;
    }

    private static int open() {
        synchronized (open) {
            int id = nextId++;
            open.add(id);
            return id;
        }
    }
}
