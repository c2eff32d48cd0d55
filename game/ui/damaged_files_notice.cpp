/*
 * Builds one error dialog from the run's list of damaged files and ties its own life to that
 * dialog: once the dialog hides, the whole layer is freed.
 */
#include "game/ui/damaged_files_notice.h"

#include "engine/io/paths.h"
#include "engine/time/scene_tree.h"

namespace lk::game {

namespace {

std::string shown_path(const std::filesystem::path& path) {
    Result<std::filesystem::path> folder = data_dir();
    if (!folder)
        return path.string();
    const std::filesystem::path relative = path.lexically_relative(*folder);
    // The comparison works on the path text alone. With a data folder "/data", "/data/p1/a.json"
    // is shown as "p1/a.json", while "/tmp/a.json" would start with ".." and is shown in full.
    return relative.empty() || relative.string().starts_with("..") ? path.string() : relative.string();
}

}  // namespace

DamagedFilesNotice::DamagedFilesNotice(const std::vector<DamagedFile::SetAside>& set_asides)
    : CanvasLayer("DamagedFilesNotice") {
    set_layer(kLayer);
    set_process_mode(ProcessMode::Always);
    dialog_ = make_child<DialogError>("DialogError", kPanelSize);
    dialog_->title().set_text("存档文件损坏");
    dialog_->update_text(text_of(set_asides));
    // The signal also fires when the dialog appears, hence the check.
    dialog_->visibility_changed.connect(this, [this] {
        if (!dialog_->visible())
            queue_free();
    });
}

std::string DamagedFilesNotice::text_of(const std::vector<DamagedFile::SetAside>& set_asides) {
    std::string text = "这些文件无法读取，游戏已改用默认内容，原文件另存为副本：";
    for (const DamagedFile::SetAside& s : set_asides)
        text +=
            "\n" + shown_path(s.file) + "：" + s.problem + "\n→ " +
            (s.kept_as.empty() ? std::string("未能另存副本，本次运行不会覆盖原文件") : shown_path(s.kept_as));
    return text;
}

DamagedFilesNotice* DamagedFilesNotice::show_if_any(SceneTree& tree) {
    if (DamagedFile::set_asides_this_run().empty())
        return nullptr;
    // The constructor turns the list into text, so the notice must be made before the list is
    // cleared.
    auto* notice = tree.root()->make_child<DamagedFilesNotice>(DamagedFile::set_asides_this_run());
    DamagedFile::clear_set_asides_this_run();
    notice->dialog().appear_dialog();
    return notice;
}

}  // namespace lk::game
