#pragma once
// Sharing on a machine without a share chooser: each share becomes a record in the data folder's "shared" folder,
// "share-N.txt" with the intent's type, text and title, and the picture copied beside it as "share-N.png", and a
// log line says where. N counts up from the highest record already there.
#include <filesystem>

#include "engine/platform/ShareSink.h"

namespace engine::standin {

class FolderShareSink final : public platform::ShareSink {
public:
    // `folder` empty: the data folder's "shared".
    explicit FolderShareSink(std::filesystem::path folder = {});
    void Share(const platform::ShareIntent& intent) override;
    // The folder the records go to.
    std::filesystem::path Folder() const;

private:
    std::filesystem::path folder_;
};

}  // namespace engine::standin
