#include "engine/render/DrawList.h"

namespace eng {

const BlendFunc BlendFunc::ALPHA{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};

void DrawList::addQuad(TexKind kind, const std::string& key, const Vec2 c[4], float u0, float v0,
                       float u1, float v1, Color4B color, BlendFunc blend) {
    DrawCmd cmd;
    cmd.kind = kind;
    cmd.key = key;
    cmd.blend = blend;
    // bl, br, tr, tl; v0 is the top row of the image, so the bottom corners take v1.
    Vertex bl{c[0].x, c[0].y, u0, v1, color}, br{c[1].x, c[1].y, u1, v1, color},
        tr{c[2].x, c[2].y, u1, v0, color}, tl{c[3].x, c[3].y, u0, v0, color};
    cmd.verts = {bl, br, tr, bl, tr, tl};
    cmds.push_back(std::move(cmd));
}

}  // namespace eng
