/*
 * Passes the label's current fields to its run cache each call.
 */
#include "engine/ui/TextLabel.h"

namespace engine::ui {

const std::vector<text::TextRun>& TextLabel::Runs() const { return runs_.Get(text, color, fontSize, richText); }

}  // namespace engine::ui
