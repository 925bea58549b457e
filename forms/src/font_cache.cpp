#include "forms/font_cache.h"

#include <string>

#include "forms/dpi.h"
#include "forms/text.h"
#include "forms/win32_error.h"

namespace forms {

HFONT FontCache::get(const Font& wanted) {
    const Key key{wanted.face, wanted.height, wanted.underline};
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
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
    UniqueFont font(check(CreateFontIndirectW(&logFont), "Cannot create the font " + narrow(wanted.face)));
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace forms
