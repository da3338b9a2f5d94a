package com.oltra.otpluginsdk;

import com.oltra.standin.CallLog;

/** The stand-in of the other SDKs (the phone maker's game centre): it records the calls. */
public final class OTOtherSDKWrapper {
    OTOtherSDKWrapper() {}

    public void CustomMethod(String sdkName, String methodName) {
        CallLog.record("OTOtherSDKWrapper.CustomMethod", sdkName, methodName);
    }
}
