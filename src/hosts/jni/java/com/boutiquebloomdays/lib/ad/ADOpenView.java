package com.boutiquebloomdays.lib.ad;

/** What the app tells the game of the opening advert, on the engine's thread. Only the logo screen listens. */
public final class ADOpenView {
    private ADOpenView() {}

    /** The advert is ready to be shown. */
    public static native void onOpenSuccess();

    /** There will be none. */
    public static native void onOpenFail();

    /** It has been closed. */
    public static native void onOpenEnd();
}
