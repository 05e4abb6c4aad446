package com.boutiquebloomdays.lib.ad;

/** What the app tells the game of rewarded videos, on the engine's thread. */
public final class ADRewardVideoView {
    private ADRewardVideoView() {}

    /** A video is ready to be shown. */
    public static native void onRewardVideoSuccess();

    /** The video was closed early. */
    public static native void onRewardVideoClose();

    /** The video was watched to the end. */
    public static native void onRewardVideoCloseComplete();
}
