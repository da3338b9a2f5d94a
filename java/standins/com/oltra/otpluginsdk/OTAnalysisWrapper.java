package com.oltra.otpluginsdk;

import com.oltra.standin.CallLog;
import java.util.HashMap;

/** The stand-in analytics object: it records the events. */
public final class OTAnalysisWrapper {
    OTAnalysisWrapper() {}

    public void CustomEvent(String eventID, HashMap<String, Object> parameters) {
        CallLog.record("OTAnalysisWrapper.CustomEvent", eventID, parameters);
    }

    public void onBegin(String missionID) {
        CallLog.record("OTAnalysisWrapper.onBegin", missionID);
    }

    public void onCompleted(String missionID) {
        CallLog.record("OTAnalysisWrapper.onCompleted", missionID);
    }

    public void onFaild(String missionID, String failedCause) {
        CallLog.record("OTAnalysisWrapper.onFaild", missionID, failedCause);
    }
}
