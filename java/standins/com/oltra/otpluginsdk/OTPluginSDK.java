package com.oltra.otpluginsdk;

import com.oltra.standin.CallLog;
import com.oltra.standin.StandInSettings;

/**
 * The desktop's stand-in of the native plugin's entry class: the same static methods the game
 * calls on the phone. It records every call and hands out stand-in wrappers that answer on their
 * own thread.
 */
public final class OTPluginSDK {
    private OTPluginSDK() {}

    public static Object InitAds(String adsCfg, float scaleFactor, OTADSListener listener) {
        CallLog.record("OTPluginSDK.InitAds", adsCfg, scaleFactor, listener);
        return new OTADSWrapper(listener);
    }

    public static Object InitAnalysis(String analysisCfg) {
        CallLog.record("OTPluginSDK.InitAnalysis", analysisCfg);
        return new OTAnalysisWrapper();
    }

    public static Object InitOtherSDK(String otherSDKCfg) {
        CallLog.record("OTPluginSDK.InitOtherSDK", otherSDKCfg);
        return new OTOtherSDKWrapper();
    }

    public static void SetAppPauseOnBackground(boolean pause) {
        CallLog.record("OTPluginSDK.SetAppPauseOnBackground", pause);
    }

    /** The phone's plugin ends the activity; the stand-in only records the request. */
    public static void ExiteGame() {
        CallLog.record("OTPluginSDK.ExiteGame");
    }

    public static String GetChannelName() {
        CallLog.record("OTPluginSDK.GetChannelName");
        return StandInSettings.channelName;
    }
}
