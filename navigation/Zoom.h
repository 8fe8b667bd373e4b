#pragma once

class Superficie;
class TablaEstrellas;

// The press and release of a mouse button on the surface, in world
// coordinates of the view at the time. The fields keep their values between
// gestures: a release without a press works with x1, y1 as they stand.
struct GestoZoom
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    void presionar(float X, float Y);
    // Takes the release point; a plain click (same x or same y) widens the
    // box by 500 on each side. Returns false, leaving every field as it was,
    // when the box would have no width or no height: no view can be set
    // from it and the release is ignored.
    bool soltar(float X, float Y);
};

namespace Herramienta {

// Sets the view to the box (left x1, top y1, right x2, bottom y2), clears the
// surface and shows it at once, then plots every star strictly inside the
// box, with the axes drawn over them when at least one is inside.
void Ampliar(Superficie &espacio, const TablaEstrellas &estrellas, const float &x1, const float &y1,
             const float &x2, const float &y2);

} // namespace Herramienta
