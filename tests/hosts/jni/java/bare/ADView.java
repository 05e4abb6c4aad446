package com.boutiquebloomdays.lib.ad;

/** A bridge without one usable method. */
public final class ADView {
    public static String log = "";

    /** The right name with the wrong signature. */
    public static int getBannerHeight() {
        return 50;
    }
}
