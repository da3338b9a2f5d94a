package com.oltra.otpluginsdk;

/** What the ads side reports to the game; called on the plugin's own threads. */
public interface OTADSListener {
    void onAdLoaded(String adsID);
    void onAdFailedToLoad(String adsID, String errorReason);
    void onAdStarted(String adsID);
    void onAdOpened(String adsID);
    void onAdClosed(String adsID);
    void onAdLeftApplication(String adsID);
    void onAdRewarded(String adsID, String type, float amount);
    void onAdCompleted(String adsID);
}
