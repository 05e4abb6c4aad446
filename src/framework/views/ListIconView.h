#pragma once

#include "framework/views/BaseView.h"

namespace boutique {

/// One item of a ListView.
class ListIconView : public BaseView {
public:
    // Values of the click flag: how the chosen icon is marked.
    static constexpr int kMarkBehind = 1;
    static constexpr int kMarkBelow = 2;

    /// The player has chosen this item.
    virtual void onClick(engine::Vec2 /*point*/) {}
    /// The pictures that choosing this item shows at once, to be read while the finger is still down.
    [[nodiscard]] virtual std::vector<std::string> picturesShownOnClick() const { return {}; }

    [[nodiscard]] int getIconNum() const { return iconNum_; }
    void setIconNum(int item) { iconNum_ = item; }
    /// The kind of list that the icon is in.
    [[nodiscard]] int getIconStyle() const { return iconStyle_; }
    void setIconStyle(int kind) { iconStyle_ = kind; }
    [[nodiscard]] engine::Node* getListView() const { return listView_.get(); }
    void setListView(engine::Node* list) { listView_ = list; }
    [[nodiscard]] int getIsClickFlag() const { return isClickFlag_; }
    void setIsClickFlag(int mark) { isClickFlag_ = mark; }
    [[nodiscard]] const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string path) { fileName_ = std::move(path); }
    /// The list's name in the table of locks.
    [[nodiscard]] const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string name) { iconName_ = std::move(name); }

    /// Gives the icon its picture, "icon". Its name and number must be set before.
    void addFile(const std::string& path, float scale);
    /// Gives it a backing, "icon_bg", which then sets its size.
    void addBgFile(const std::string& path);
    /// Shows two nodes side by side.
    void addMoreNode(engine::NodePtr first, engine::NodePtr second, float width, float height);
    void setIconContentSize(float width, float height);
    /// Puts the mark of the chosen icon on, or takes it off.
    void onClickEffect(bool selected);

private:
    int iconNum_ = 0;
    int iconStyle_ = 0;
    engine::Weak<engine::Node> listView_;
    int isClickFlag_ = 0;
    std::string fileName_;
    std::string iconName_;
};

}  // namespace boutique
