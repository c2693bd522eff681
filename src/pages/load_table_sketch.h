// The sign sketch beside a load table: the joint of the table (column and beams by their
// edges, the system lines dashed), the axes x and z and the positive forces N, V and M of the
// table's sign convention at the beam's end, as the list's coordinate sketch beside its load
// table draws them; here with the screen's px primitives, fitted into a drawing area.
#pragma once

enum class Load_Sketch_Joint { Right_Beam, Left_Beam, Both_Beams, Splice, T_Joint, Corner, Left_Corner };

struct Load_Sketch_Rec {
  Load_Sketch_Joint joint;
  int statics;  // 1 tension and sagging positive (the frame analysis), 0 the convention of EC 3-1-8
};

// The height in pixels that the sketch of the joint takes at the width, its margins included.
int Load_Sign_Sketch_Height(Load_Sketch_Joint joint, int width);
// Drawing-area callback; data is a Load_Sketch_Rec.
void Draw_Load_Sign_Sketch(int x0, int y0, int x1, int y1, void* data);
