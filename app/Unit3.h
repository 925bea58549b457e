// The About box, TAboutBox: the product's name, version and credits.
#pragma once

#include <forms/application.h>
#include <forms/form.h>

namespace diradez {

class TAboutBox : public forms::Form {
public:
    // Made, it is the window AboutBox points at until it is destroyed or a newer one is made.
    explicit TAboutBox(forms::Application& app);
    ~TAboutBox() override;
};

extern TAboutBox* AboutBox;

}  // namespace diradez
