package com.boutiquebloomdays.lib.ad;

/** What the app tells the game of the banner, on the engine's thread. */
public final class ADBannerView {
    private ADBannerView() {}

    /** A banner has been loaded. */
    public static native void onBannerSuccess();
}
