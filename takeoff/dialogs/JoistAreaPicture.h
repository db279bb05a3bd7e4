#pragma once

#include <QColor>
#include <QSize>

class JoistAreaPictureRules;
class KXCanvas;
class TTakeoffData;
class TTakeoffSystemdata;

// The painting of a joist area's picture: the floor's walls, posts, waste
// outlets and the services in the area, the area's supports and its
// joists as the takeoff outputs draw them, and the selection, in the
// frame the rules give. The job's extents and screen colour are changed
// for one paint only.
class JoistAreaPicture {
public:
    explicit JoistAreaPicture(JoistAreaPictureRules& Rules);

    // The whole picture (Picture: its size in pixels).
    void Paint(KXCanvas& Canvas, QSize Picture);

    void DrawFloorWalls(KXCanvas& Canvas, int Floor, Qt::PenStyle Style);
    void DrawPosts(KXCanvas& Canvas);
    void DrawWasteOutlets(KXCanvas& Canvas);
    void DrawAreaServices(KXCanvas& Canvas);
    void DrawBoundaryElement(KXCanvas& Canvas, int Mark);

private:
    QColor colour(unsigned int Setting) const;
    TTakeoffData& job() const;

    JoistAreaPictureRules& m_rules;
    TTakeoffSystemdata* m_settings = nullptr;
};
