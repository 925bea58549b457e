#include "forms/font_cache.h"

#include <string>

#include "forms/dpi.h"
#include "forms/text.h"
#include "forms/win32_error.h"

namespace forms {

FontCache::~FontCache() {
    for (const auto& [key, font] : fonts_)
        DeleteObject(font);
}

HFONT FontCache::get(const Font& wanted) {
    const Key key{wanted.face, wanted.height, wanted.underline};
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW logFont{};
    logFont.lfHeight = scaled(wanted.height, dpi_);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfUnderline = wanted.underline ? TRUE : FALSE;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logFont.lfQuality = DEFAULT_QUALITY;
    logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    wanted.face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    HFONT font = check(CreateFontIndirectW(&logFont), "Cannot create the font " + narrow(wanted.face));
    fonts_.emplace(key, font);
    return font;
}

}  // namespace forms
