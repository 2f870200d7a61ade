// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "platform/volumes.h"
#include "ui/handlers/drive_list.h"

namespace tumblot {

// The chooser's drive list: the volumes by their root paths. Changing the current item, by
// the user or by code, raises the change notification at once.
class VolumeCombo final : public QComboBox, public DriveList {
    Q_OBJECT

  public:
    // Starts on the volume that holds startPath, or the first one.
    VolumeCombo(Volumes& volumes, const std::string& startPath, QWidget* parent = nullptr);
    ~VolumeCombo() override;

    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    std::string CurrentDrive() const override;
    bool SetDriveFromPath(const std::string& path) override;

  private:
    std::vector<std::string> m_roots;
    std::function<void()> m_onChange;
    QMetaObject::Connection m_notification;
};

}  // namespace tumblot
