package com.boutiquebloomdays.lib;

/**
 * Runs the game, once the app has called {@code System.loadLibrary("boutique")}. The thread that launches it is
 * the engine's thread: the app's {@code ad.ADView} is called on it, and every native method must be.
 */
public final class Engine {
    private Engine() {}

    /**
     * Sizes are in pixels; {@code topInset} is what a notch hides. Without a store file, settings last as long
     * as the process. False when the game cannot start, or runs already.
     */
    public static native boolean launch(String assetFolder, String storeFile, int width, int height, int topInset);

    /** Takes the waiting input and shows one frame; in the background it waits. False once the player has quit. */
    public static native boolean runFrame();
}
