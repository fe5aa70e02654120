/*
 * Scales a layer by the shared fit factors and maps touches into its space through that same
 * scale.
 */
#include "core/ScreenFrame.h"

#include "core/Globals.h"

void scaleToFit(eng::Node* layer) {
    if (layer) layer->setScale(mrXscale, mrYscale);
}

eng::Vec2 touchInLayer(eng::Node* layer, eng::Touch* touch) {
    eng::Vec2 gl = eng::Director::getInstance()->convertToGL(touch->getLocationInView());
    return layer->convertToNodeSpace(gl);
}

