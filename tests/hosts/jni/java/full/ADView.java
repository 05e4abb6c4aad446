package com.boutiquebloomdays.lib.ad;

/** A bridge that notes every call. The tests read and set its fields. */
public final class ADView {
    /** The names of the methods called, each followed by a space. */
    public static String log = "";
    /** Not null: every method throws it. */
    public static String failure;

    public static String bannerHeight = "50";
    public static String language = "zh-Hans";
    public static String country = "CN";
    public static String pictureFile = "";
    public static String link;

    private static void note(String method) {
        log += method + " ";
        if (failure != null) throw new IllegalStateException(failure);
    }

    public static String getBannerHeight() { note("getBannerHeight"); return bannerHeight; }
    public static String getLanguage() { note("getLanguage"); return language; }
    public static String getCountry() { note("getCountry"); return country; }
    public static String getSDPictures() { note("getSDPictures"); return pictureFile; }
    public static void onOpenOther(String text) { note("onOpenOther"); link = text; }
    public static void showBanner() { note("showBanner"); }
    public static void hideBanner() { note("hideBanner"); }
    public static void showChartBoostInterstitial() { note("showChartBoostInterstitial"); }
    public static void showAdmobInterstitial() { note("showAdmobInterstitial"); }
    public static void showNative() { note("showNative"); }
    public static void closeNative() { note("closeNative"); }
    public static void addRewardVideo() { note("addRewardVideo"); }
    public static void showRewardVideo() { note("showRewardVideo"); }
    public static void showOpen() { note("showOpen"); }
    public static void showOpenBack() { note("showOpenBack"); }
    public static void showExit() { note("showExit"); }
    public static void showCommon() { note("showCommon"); }
    public static void onCommon() { note("onCommon"); }
    public static void onYinSiZhengCe() { note("onYinSiZhengCe"); }
    public static void showReview() { note("showReview"); }
    public static void savePrintScreen() { note("savePrintScreen"); }
    public static void sendEmailPrintScreen() { note("sendEmailPrintScreen"); }
}
