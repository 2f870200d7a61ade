// SPDX-License-Identifier: MIT
#include "ui/volume_combo.h"

#include <algorithm>

#include "platform/qt/qt_text.h"
#include "ui/choice_list_accessible.h"
#include "ui/handlers/folder_select_handlers.h"

namespace tumblot {

// Lists the volume roots once and keeps them in m_roots, where an item's index is also its root's
// index. The start item is set before the signal is connected, so it calls no handler. Later
// lookups use the kept roots.
VolumeCombo::VolumeCombo(Volumes& volumes, const std::string& startPath, QWidget* parent)
    : QComboBox(parent), m_roots(volumes.Roots()) {
    InstallChoiceListAccessible();
    for (const std::string& root : m_roots) addItem(toQt(root));
    setCurrentIndex(std::max(VolumeIndexForPath(m_roots, startPath), 0));
    m_notification = connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (m_onChange) m_onChange();
    });
}

// The combo box may still report its index while its base class is torn down.
VolumeCombo::~VolumeCombo() { disconnect(m_notification); }

std::string VolumeCombo::CurrentDrive() const {
    const int index = currentIndex();
    // Without volumes the index is -1 and the answer is empty.
    return index < 0 ? std::string() : m_roots[static_cast<std::size_t>(index)];
}

bool VolumeCombo::SetDriveFromPath(const std::string& path) {
    const int index = VolumeIndexForPath(m_roots, path);
    if (index < 0) return false;
    // Choosing the item already current emits no signal, yet still returns true.
    setCurrentIndex(index);
    return true;
}

}  // namespace tumblot
