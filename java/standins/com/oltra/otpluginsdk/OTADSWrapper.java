package com.oltra.otpluginsdk;

import com.oltra.standin.CallLog;
import com.oltra.standin.Callbacks;
import com.oltra.standin.StandInSettings;
import java.util.HashMap;
import java.util.Map;

/**
 * The stand-in ads object: units load after a short delay (or fail to when ads do not fill) and
 * report to the listener from the stand-ins' thread; a shown rewarded video reports its reward
 * "complete". Unknown units fail to load, as an SDK refuses an id it was not configured with.
 */
public final class OTADSWrapper {
    private final OTADSListener listener;
    private final Map<String, Boolean> loaded = new HashMap<>();

    OTADSWrapper(OTADSListener listener) {
        this.listener = listener;
    }

    public void Create(String name) {
        CallLog.record("OTADSWrapper.Create", name);
        synchronized (loaded) {
            loaded.putIfAbsent(name, false);
        }
    }

    public void LoadAds(String name) {
        CallLog.record("OTADSWrapper.LoadAds", name);
        final boolean known;
        synchronized (loaded) {
            known = loaded.containsKey(name);
        }
        Callbacks.later(StandInSettings.loadDelayMs, () -> {
            if (!known || !StandInSettings.fill) {
                listener.onAdFailedToLoad(name, known ? "no fill" : "unknown unit");
                return;
            }
            synchronized (loaded) {
                loaded.put(name, true);
            }
            listener.onAdLoaded(name);
        });
    }

    public void ShowAds(String name) {
        CallLog.record("OTADSWrapper.ShowAds", name);
        synchronized (loaded) {
            if (!Boolean.TRUE.equals(loaded.get(name))) return;
            // Full-screen ads are used up by showing them; banners stay.
            if (name.startsWith("interstitial") || name.startsWith("rewardedvideo")) loaded.put(name, false);
        }
        Callbacks.later(0, () -> {
            listener.onAdOpened(name);
            if (name.startsWith("rewardedvideo")) {
                listener.onAdStarted(name);
                listener.onAdRewarded(name, "complete", 1.0f);
                listener.onAdCompleted(name);
            }
            if (name.startsWith("interstitial") || name.startsWith("rewardedvideo")) listener.onAdClosed(name);
        });
    }

    public void HideAds(String name) {
        CallLog.record("OTADSWrapper.HideAds", name);
    }

    public boolean AdsIsReady(String name) {
        CallLog.record("OTADSWrapper.AdsIsReady", name);
        synchronized (loaded) {
            return Boolean.TRUE.equals(loaded.get(name));
        }
    }

    public void ForceUpdatePosition(String name, int x, int y) {
        CallLog.record("OTADSWrapper.ForceUpdatePosition", name, x, y);
    }

    public void Destory(String name) {
        CallLog.record("OTADSWrapper.Destory", name);
        synchronized (loaded) {
            loaded.remove(name);
        }
    }

    public boolean IsPermission(String name) {
        CallLog.record("OTADSWrapper.IsPermission", name);
        return StandInSettings.permission;
    }
}
