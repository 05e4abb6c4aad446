#pragma once

#include "promotion/client/Protocol.h"

// Reports that are sent once and never repeated, whatever the answer.
namespace boutique {

class NXCheckManager : public Singleton<NXCheckManager> {
public:
    /// Reports that the game has started.
    void onCheckHttp();

private:
    static void onResponseCallback_Check(const HttpResponse&) {}
};

class NXRateUsManager : public Singleton<NXRateUsManager> {
public:
    /// Reports a tap on the title's rate button.
    void onClickRateUsHttp();

private:
    static void onResponseCallback_Click(const HttpResponse&) {}
};

}  // namespace boutique
