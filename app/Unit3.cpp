#include "Unit3.h"

namespace diradez {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(forms::Application& app) : Form(app, L"ABOUTBOX") {
    AboutBox = this;
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this) AboutBox = nullptr;
}

}  // namespace diradez
