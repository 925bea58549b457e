// The About box, TAboutBox: the product's name, version and credits.
#pragma once

#include <forms/application.h>
#include <forms/form.h>

namespace diradez {

class TAboutBox : public forms::Form {
public:
    explicit TAboutBox(forms::Application& app);
};

extern TAboutBox* AboutBox;

}  // namespace diradez
