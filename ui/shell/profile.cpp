#include "shell/profile.h"

#include "shell/profile_text.h"

namespace drusk {

void CProfile::Load() {
    m_previewPages = 0;
    m_loaded = PrepareProfile();
    if (m_loaded) {
        m_previewPages = StoredNumber(StoredPreviewPages());
    }
}

QString CProfile::Save() const {
    // A value read as 0 is never written back, as the framework does.
    if (m_loaded && m_previewPages != 0) {
        return StorePreviewPages(m_previewPages);
    }
    return {};
}

ProfileRemoval CProfile::Unregister() {
    return RemoveProfile();
}

QString CProfile::Location() {
    return ProfileLocation();
}

}  // namespace drusk
