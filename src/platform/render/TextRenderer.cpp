/*
 * Queues the label's translation as world-space text on its sorting layer, drawing nothing for
 * empty text or a non-positive size.
 */
#include "platform/render/TextRenderer.h"

#include "platform/text/Tr.h"

namespace wr {

void TextRenderer::draw(DrawList& out, const ViewInfo&) {
    if (text.empty() || fontSize <= 0) return;
    out.text(DrawSpace::World, layer_.get(sortingLayerName, gameObject().path()), sortingOrder,
             tr(text), transform().position().xy(), fontSize, color, alignment);
}

WR_REGISTER_COMPONENT(TextRenderer);

} // namespace wr
