#pragma once

#include "analysis/fit/CurveFit.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vortilo {

struct Session;

// The scene's parameters "Ajuster le modèle" can vary.
enum class SceneParameter { Gravity, Friction, Spring, Mass, Vx0, Vy0, Charge };

inline constexpr SceneParameter kSceneParameters[] = {
    SceneParameter::Gravity, SceneParameter::Friction, SceneParameter::Spring, SceneParameter::Mass,
    SceneParameter::Vx0,     SceneParameter::Vy0,      SceneParameter::Charge};
inline constexpr int kMaxAdjusted = 3;

// "g", "k", "K", "m", "vx0", "vy0", "q", as typed on the command line and
// shown in the results.
QString sceneParameterName(SceneParameter parameter);
std::optional<SceneParameter> sceneParameterFromName(const QString& name);
// What the list of the window shows: "g (pesanteur)".
QString sceneParameterLabel(SceneParameter parameter);
// "N/kg", "N.s/m"... (the friction's depends on its kind).
QString sceneParameterUnit(const Session& session, SceneParameter parameter);

// Why the scene does not use the parameter, in French; empty when it does.
QString unusedParameterReason(const Session& session, SceneParameter parameter);

double sceneParameterValue(const Session& session, SceneParameter parameter);
// Sets it where the run reads it (g also scales the field's components, v0
// the comparison's start).
void setSceneParameter(Session& session, SceneParameter parameter, double value);

struct Adjustment {
    std::vector<FitParameter> parameters;
    double deviation = 0;  // m, the RMS distance to the measured points after the fit
    double before = 0;     // m, the same with the scene's values
    int compared = 0;      // measured points the fitted model reaches
    QString error;         // French; empty on success
};

// Levenberg-Marquardt over real runs of the model (Jacobian by finite
// differences): the values of `parameters` that minimise the distances
// between the model and the measured points of the comparison. A measured
// point the model does not reach counts by its distance to the model's last
// point. The uncertainties hold the model's start where the comparison put
// it (its place, and its velocity unless vx0 and vy0 are chosen): they are
// those of the chosen parameters alone. Works on a copy: the session is
// left as it was. Needs an active
// comparison; refuses an unused parameter, a repeated one, or more than
// three.
Adjustment adjustModel(const Session& session, const std::vector<SceneParameter>& parameters);

// The values found, set in the session (its run is left to the caller).
void applyAdjustment(Session& session, const std::vector<SceneParameter>& parameters,
                     const Adjustment& adjustment);

// One model run of the comparison in `session`: its store then holds it.
void runComparedModel(Session& session);

// "g = 9,79 ± 0,04 N/kg" lines, then "écart = ... m".
QStringList adjustmentLines(const Session& session, const std::vector<SceneParameter>& parameters,
                            const Adjustment& adjustment, bool decimalComma);

}  // namespace vortilo
