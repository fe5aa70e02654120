#pragma once
// The dreams played by a child: three times a tap on the thought bubble, then a line dragged from
// dot to dot round the dreamed object, built from the level's own dot tables. The objects follow
// one another from the first one the level drew (1..5, then 1 again). Every place here is in
// canvas units, which the fit maps the same way at every frame size.
#include <algorithm>
#include <span>
#include <string>

#include "../ActivityPlan.h"

namespace act {

// The dots of each object in order; the last one lies on the first and closes the outline.
inline constexpr Vec2 kDreamDots1[] = {
    {431.04f, 548.3f},  {515.83f, 485.95f}, {508.17f, 406.08f}, {523.49f, 349.19f}, {440.34f, 296.13f},
    {306.32f, 291.76f}, {191.45f, 309.26f}, {119.25f, 355.76f}, {109.4f, 429.06f},  {137.85f, 508.37f},
    {211.14f, 554.87f}, {289.37f, 553.77f}, {184.89f, 603.55f}, {148.79f, 689.98f}, {220.99f, 758.36f},
    {318.36f, 773.67f}, {429.95f, 750.7f},  {481.37f, 686.7f},  {441.43f, 633.09f}, {402.6f, 580.58f},
    {348.44f, 547.21f}, {431.04f, 548.3f}};
inline constexpr Vec2 kDreamDots2[] = {
    {44.31f, 563.07f},  {84.79f, 632.54f},  {125.26f, 695.45f}, {268.58f, 694.9f}, {322.73f, 734.83f},
    {384.55f, 704.75f}, {498.87f, 703.65f}, {588.03f, 559.24f}, {583.11f, 409.91f}, {532.79f, 339.35f},
    {489.57f, 374.36f}, {141.67f, 372.17f}, {112.68f, 326.77f}, {66.19f, 382.01f},  {44.31f, 563.07f}};
inline constexpr Vec2 kDreamDots3[] = {
    {69.47f, 415.38f},  {112.14f, 466.25f}, {158.09f, 484.85f}, {109.4f, 559.79f},  {109.4f, 662.08f},
    {187.08f, 592.61f}, {201.3f, 642.39f},  {282.26f, 669.19f}, {379.62f, 667.0f},  {446.36f, 586.59f},
    {472.07f, 523.69f}, {558.49f, 495.24f}, {528.41f, 422.49f}, {416.82f, 388.58f}, {309.06f, 368.34f},
    {170.67f, 363.96f}, {69.47f, 415.38f}};
inline constexpr Vec2 kDreamDots4[] = {{146.05f, 314.19f}, {150.97f, 536.27f}, {165.74f, 631.45f},
                                       {320.0f, 785.71f},  {467.14f, 652.78f}, {496.14f, 555.96f},
                                       {476.99f, 435.62f}, {481.91f, 311.45f}, {324.38f, 290.66f},
                                       {146.05f, 314.19f}};
inline constexpr Vec2 kDreamDots5[] = {
    {67.83f, 499.07f},  {95.73f, 590.42f},  {149.88f, 659.89f}, {248.89f, 693.26f}, {328.2f, 679.04f},
    {410.26f, 688.34f}, {518.56f, 656.06f}, {568.89f, 561.98f}, {560.68f, 454.77f}, {478.63f, 390.77f},
    {349.54f, 364.51f}, {211.14f, 359.59f}, {123.08f, 422.49f}, {67.83f, 499.07f}};

inline std::span<const Vec2> dreamDots(int object) {
    switch (object) {
        case 1: return kDreamDots1;
        case 2: return kDreamDots2;
        case 3: return kDreamDots3;
        case 4: return kDreamDots4;
        default: return kDreamDots5;
    }
}
inline int nextDream(int object) { return object % 5 + 1; }

// The thought bubble: its lower-left corner and its image's size.
inline constexpr Vec2 kBubbleCorner{328.19f, 570.4f};
inline constexpr Vec2 kBubbleSize{300, 260};
inline Vec2 bubbleCentre() { return kBubbleCorner + kBubbleSize * 0.5f; }

// From a closed outline to the bubble taking a tap again: 1.0 s to the lit picture, 1.0 s to
// the pop, 0.5 s to the praise, 1.5 s to the next bubble, which grows in 0.3 s.
inline constexpr float kDreamAgain = 1.0f + 1.0f + 0.5f + 1.5f + 0.5f;

// A line round one picture at a child's pace, from dot 1 on; let go and taken up again at the
// current dot after dot `pauseAfter` (0: never), with a look at the half-drawn picture.
inline void connectDots(ActivityPlan& p, int object, int pauseAfter = 0, const std::string& halfShot = "") {
    const auto dots = dreamDots(object);
    p.down(dots[0]);
    p.wait(0.1f);
    for (size_t k = 1; k < dots.size(); ++k) {
        p.slide(dots[k], std::max(0.15f, (dots[k] - dots[k - 1]).length() / 700));
        if ((int)k + 1 == pauseAfter) {
            p.up();
            p.wait(0.3f);
            if (!halfShot.empty()) p.shot(halfShot);
            p.down(dots[k]);
            p.wait(0.1f);
        }
    }
    p.up();
}

inline ActivityPlan dreamsPlaythrough(int firstObject) {
    ActivityPlan p;
    int object = firstObject;
    p.mark("start");
    p.wait(1.0f);
    p.shot("dreams_start");
    for (int n = 1; n <= 3; ++n, object = nextDream(object)) {
        const std::string dream = "dream " + std::to_string(n);
        p.mark(dream + ": the bubble");
        p.tap(bubbleCentre());
        p.wait(0.6f);
        p.mark(dream + ": the dots of object " + std::to_string(object));
        if (n == 1) p.shot("dots_start");
        const int pause = n == 1 ? (int)dreamDots(object).size() / 2 : 0;
        connectDots(p, object, pause, n == 1 ? "dots_half" : "");
        p.mark(dream + ": closed");
        if (n < 3) {
            p.wait(1.2f);
            if (n == 1) p.shot("dots_done");
            p.wait(kDreamAgain - 1.2f);
            if (n == 1) p.shot("dreams_next");
        } else {
            p.wait(1.5f);
        }
    }
    p.mark("done");
    p.shot("dreams_end");
    return p;
}

}  // namespace act
