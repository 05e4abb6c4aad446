#pragma once

#include "support/robot/Robot.h"

namespace boutique {

// Each of these answers whatever of its kind lies over the scene. False when there is nothing.

bool closePromotionPopup(Robot& robot);
bool watchVideo(Robot& robot);
bool answerVideoFailure(Robot& robot);
bool answerReviewPrompt(Robot& robot);
bool closeScreenshotPanel(Robot& robot);
bool closeSettingsFan(Robot& robot);
bool answerLanguageChooser(Robot& robot);

// Each of these makes one move in its scene, or none when it has to wait.

void playTitle(Robot& robot);
void playHall(Robot& robot);
void playWorkshop(Robot& robot);
void playHairWash(Robot& robot);
void playMakeUp(Robot& robot);
void playDressUp(Robot& robot);
void playScoring(Robot& robot);
void playCheckout(Robot& robot);

}  // namespace boutique
