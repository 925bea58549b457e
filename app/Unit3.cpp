#include "Unit3.h"

namespace diradez {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(forms::Application& app) : Form(app, L"ABOUTBOX") {}

}  // namespace diradez
