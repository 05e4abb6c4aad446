/*
 * Shows the records of DailyManager without changing them, finding the flag and field of each day
 * by a node tag equal to the day number.
 */
#include "shell/extras/DailyView.h"

#include "shell/extras/DailyManager.h"

namespace boutique {

using namespace engine;

namespace {

void stamp(Node& flag) {
    // Zeroed at once, so that the flag is not seen during the half-second wait.
    flag.setScale(0);
    flag.setOpacity(0);
    flag.run(sequence(delay(0.5f), together(scaleTo(0.3f, 1), fadeTo(0.3f, 255))));
}

}  // namespace

void DailyView::onRun() {
    addGrayLayer();
    loadUI("daily/daily.csb", ALIGN_CENTER, SCALE_SMALL);
    initFlag();
}

void DailyView::initFlag() {
    int today = 0;
    for (const auto [day, open] : DailyManager::getInstance().days()) {
        if (Node* flag = board().findByTag(day, "flag")) flag->setVisible(open);
        // Records run in rising order, so the last open one wins: with days 1 to 3 open, `today`
        // ends as 3.
        if (open) today = day;
    }
    for (Node& field : board().children("daily")) {
        field.child("day").setVisible(field.tag() != today);
        field.child("today").setVisible(field.tag() == today);
    }
    if (Node* flag = board().findByTag(today, "flag")) stamp(*flag);
}

bool DailyView::onTouchBegan(const Touch& touch) {
    pickClickNode({board().child("close")}, touch);
    return true;
}

void DailyView::onTouchEnded(const Touch&) {
    if (isClickNode("close")) removeFromParent();
}

}  // namespace boutique
