#pragma once

class QString;

// What the two kinds of labels have in common for the logic and its tests: a caption to set
// and read. A label and a step button implement it each in their own way.
class Captioned
{
public:
    virtual void setCaption(const QString& caption) = 0;
    virtual QString caption() const = 0;

protected:
    ~Captioned() = default;
};
