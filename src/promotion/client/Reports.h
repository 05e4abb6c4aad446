#pragma once

#include "promotion/client/Protocol.h"

// Reports that are sent once and never repeated, whatever the answer.
namespace boutique {

class NXCheckManager : public engine::Singleton<NXCheckManager> {
public:
    /// Reports that the game has started.
    void onCheckHttp();

private:
    static void onResponseCallback_Check(const engine::HttpResponse&) {}
};

class NXRateUsManager : public engine::Singleton<NXRateUsManager> {
public:
    /// Reports a tap on the title's rate button.
    void onClickRateUsHttp();

private:
    static void onResponseCallback_Click(const engine::HttpResponse&) {}
};

}  // namespace boutique
