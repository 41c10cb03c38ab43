#pragma once

#include "scene/SceneFieldReader.h"
#include "simulation/ForceModel.h"

namespace vortilo {

// Reads the fields of the scene records into their quantities; record ends
// mean nothing here. A value the program could not use is refused where it
// is read: a count or an index beyond what the stores hold with error 9, a
// colour or a font size out of its range with error 6.
class SceneRecordReader {
public:
    explicit SceneRecordReader(SceneFieldReader& fields) : r_(fields) {}

    void number(double& v) { v = r_.number(); }
    void single(float& v) { v = r_.single(); }
    void integer(int& v) { v = r_.integer(); }
    void colour(int& v);
    void singleColour(float& v);
    void slotNumber(double& v, bool) { v = r_.number(); }
    void slotSingle(float& v, bool) { v = r_.single(); }
    void count(int& v, int max);
    void signedFlag(bool& v) { v = r_.flag(); }
    void bitFlag(bool& v) { v = r_.flag(); }
    void boolean(bool& v) { v = r_.flag(); }
    void text(QString& v) { v = r_.text(); }
    void law(ForceLaw& v);
    void maxPoints(double& v);
    void fontSize(double& v);
    void endRecord() {}

private:
    SceneFieldReader& r_;
};

}  // namespace vortilo
