import com.boutiquebloomdays.lib.Engine;
import com.boutiquebloomdays.lib.ad.ADOpenView;
import com.boutiquebloomdays.lib.ad.ADView;

/** The least that an app does. It ends when the game has left the logo screen. */
public final class Main {
    static {
        System.loadLibrary("boutique");
    }

    public static void main(String[] arguments) {
        require(!Engine.runFrame(), "a frame ran before the launch");
        require(!Engine.launch(null, null, 680, 1210, 0), "the game launched without assets");
        require(Engine.launch(arguments[0], null, 680, 1210, 0), "the game did not launch");
        require(!Engine.launch(arguments[0], null, 680, 1210, 0), "the game launched twice");
        ADOpenView.onOpenFail();
        while (!ADView.log.contains("showBanner")) {
            require(Engine.runFrame(), "the game ended");
        }
    }

    private static void require(boolean condition, String complaint) {
        if (!condition) throw new AssertionError(complaint);
    }
}
